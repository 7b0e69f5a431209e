// What the import stores is what typing the same transactions through the
// entry screens stores, byte for byte: the investment file, its number in
// the register and its portfolio record.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/host_drive.h"
#include "tests/platform/temp_dir.h"
#include "tests/support/key_script.h"
#include "tests/support/scenario.h"
#include "tools/command_line.h"

namespace quorbit::testing {
namespace {

TEST(ImportMatchesTyping, ANewStockBoughtSoldPayingADividendAndAFee) {
    for (const char dateStyle : {'1', '2'}) {
        SCOPED_TRACE(dateStyle);
        Scenario s;
        s.folio().accounts({"TYPED", "IMPORTED"}).settings('1', dateStyle);
        const std::string first = dateStyle == '1' ? "01/15/93" : "15/01/93";
        const std::string second = dateStyle == '1' ? "03/01/93" : "01/03/93";
        const std::string third = dateStyle == '1' ? "03/15/93" : "15/03/93";
        const std::string fourth = dateStyle == '1' ? "04/01/93" : "01/04/93";
        // A purchase, a sale, a cash dividend and a fee, typed; the fee has no
        // price, so the recording asks for one: the sale's, which the import takes.
        const std::string script = "  w1\r11NCO\r\r4\rnco\r\r\rN\r\r1" + first + "\r100\r10\r15\r\rY2" +
                                   second + "\r30\r12\r5\r\rY3" + third + "\r12.5\r\rY4" + fourth +
                                   "\r25\r\rN12\r";
        for (const Key key : keysOf(script)) {
            s.keys.press(key);
            s.run();
        }
        ASSERT_TRUE(s.fileExists("FOLIO/ACNT1/PTF")) << s.screen.dump();

        writeHostFile(s.hostPath("broker.csv"),
                      "Date,Action,Symbol,Quantity,Price,Fees,Amount\n"
                      "1993-04-01,Fee,NCO,,,25,-25\n"
                      "1993-03-15,Dividend,NCO,,,,12.50\n"
                      "1993-03-01,Sell,NCO,-30,12,5,355\n"
                      "1993-01-15,Buy,NCO,100,10,15,-1015\n");
        HostDrive drive(s.hostPath("").string());
        std::istringstream in;
        std::ostringstream out, err;
        const ToolsCommandIo io{in, false, out, err, nullptr};
        ASSERT_EQ(runToolsCommand({"import-transactions", "2", s.hostPath("broker.csv").string(), "--yes"},
                                  drive, {1993, 3, 2}, io),
                  0)
            << out.str() << err.str();
        ASSERT_EQ(s.readFile("FOLIO/ACNT1/S1").size(), 11u * 40) << "four transactions typed\n"
                                                                 << s.screen.dump();
        for (const char* file : {"S1", "SNM", "PTF"})
            EXPECT_EQ(s.readFile(std::string("FOLIO/ACNT2/") + file),
                      s.readFile(std::string("FOLIO/ACNT1/") + file))
                << file;
    }
}

}  // namespace
}  // namespace quorbit::testing
