#include "shell/data_directory.h"

#include "platform/errors.h"
#include "shell/app.h"
#include "shell/shell_loop.h"

namespace quorbit {

void enterDataDirectory(App& app) {
    Drive& drive = app.drive();
    try {
        drive.changeDirectory(DataDirectory);
    } catch (const FileError&) {
        // The message names the host folder, which is found from the root.
        try {
            drive.changeDirectory("\\");
        } catch (const FileError&) {
        }
        throw DataDirectoryMissing(drive.hostPath("FOLIO"));
    }
}

}  // namespace quorbit
