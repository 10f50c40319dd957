/*
 * Checks that refreshing the metrics overwrites the context, with the fallback page or with the
 * default printer's page, depending on the machine.
 */
#include "plotane/frame/printer_page.h"

#include <QApplication>
#include <QPrinterInfo>
#include <gtest/gtest.h>

namespace plotane::frame {
namespace {

TEST(PrinterPage, RefreshTakesThePrinterOrTheFallbackPage) {
    int argc = 1;
    char name[] = "printer_page_test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    DrawingContext context;
    // Set to 1 so that the checks below show the refresh replaced it.
    context.DpiPageX = 1; // whatever was there before
    RefreshPrinterMetrics(context, true);
    if (QPrinterInfo::defaultPrinter().isNull()) {
        EXPECT_FALSE(context.ImprimanteDisponible);
        EXPECT_EQ(context.DpiPageX, 360);
        EXPECT_EQ(context.LargeurPhysiquePx, 2976);
    } else {
        EXPECT_GT(context.DpiPageX, 0);
        EXPECT_GE(context.LargeurPhysiquePx, context.LargeurPagePx);
    }
}

} // namespace
} // namespace plotane::frame
