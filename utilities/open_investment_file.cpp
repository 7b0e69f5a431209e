#include "utilities/open_investment_file.h"

#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/console.h"
#include "utilities/select_investment_file.h"

namespace quorbit {
namespace {

[[noreturn]] void refuseFile(App& app, std::string_view message) {
    Screen& screen = app.screen();
    bell(app);
    screen.clear();
    screen.newLine();
    screen.locate(10, 22);
    numberEntry(app, message);
    backToAccountMasterMenu(app);
}

[[noreturn]] void fileDoesNotExist(App& app) { refuseFile(app, "FILE DOES NOT EXIST - PRESS ENTER "); }

void loadHeaderValues(App& app, const InvestmentHeader& header) {
    app.state.investmentName = header.name;
    app.state.riskCode = header.riskCode;
    app.state.ticker = header.ticker;
    app.state.reinvestmentFlag = header.reinvestmentFlag;
}

// An empty file left without its header counts as not existing. The
// writing dialogues delete it, as they would have created it; a report
// changes no file and leaves it for them.
enum class Headerless { Delete, Keep };

InvestmentFile openChecked(App& app, Headerless headerless) {
    // Only a well-formed name is an investment file: anything else (a name
    // left over from elsewhere, a register, the portfolio) is never opened,
    // let alone deleted for want of a header.
    const std::optional<std::string> name = wellFormedInvestmentFileName(app.state.investmentFileName);
    if (!name) fileDoesNotExist(app);
    // A missing file is not created just to be deleted again.
    if (!app.drive().exists(*name)) fileDoesNotExist(app);
    {
        InvestmentFile file(app.drive(), *name);
        if (file.hasHeader()) {
            loadHeaderValues(app, file.readHeader());
            app.screen().newLine();
            return file;
        }
    }
    // An empty file is one an opening made and left: it counts as not
    // existing. A file that holds anything is some investment's history
    // with a damaged first record; it is kept for the user to mend.
    if (app.drive().fileLength(*name) != 0) refuseFile(app, "FILE IS DAMAGED - PRESS ENTER ");
    if (headerless == Headerless::Delete) app.drive().deleteFile(*name);
    fileDoesNotExist(app);
}

}  // namespace

InvestmentFile openInvestmentFile(App& app) { return openChecked(app, Headerless::Delete); }

InvestmentHeader readInvestmentHeader(App& app) {
    InvestmentHeader header;
    {
        const InvestmentFile file = openChecked(app, Headerless::Keep);
        header = file.readHeader();
    }
    app.screen().clear();
    return header;
}

}  // namespace quorbit
