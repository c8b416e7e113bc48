#include "ReportErrors.h"
#include "ReportPrinter.h"
#include "ReportView.h"
#include "SampleReport.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using namespace screwjack::report;

// Run with CUPS_SERVER pointing at a closed port: there is no printer at all.
namespace {

TEST(NoPrinter, FailsBeforeAnyDialogAndPrintsNothing) {
    ReportView view;
    sample::FillSampleReport(view);
    const QString before = view.document()->toHtml();
    bool dialogShown = false;
    ReportPrinter printer(nullptr, [&](QWidget*, QPrinter&) {
        dialogShown = true;
        return true;
    });
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            printer.Execute(*view.document(), QStringLiteral("Podnośnik"));
            ADD_FAILURE() << "printed without a printer";
        } catch (const screwjack::report::EPrinter& error) {
            EXPECT_EQ(error.Message(), "There is no default printer currently selected");
        }
    }
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(view.document()->toHtml(), before);
}

} // namespace
