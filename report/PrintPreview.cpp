#include "PrintPreview.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

#include <exception>

namespace screwjack::report {

namespace {

constexpr QSize kPreviewSize{760, 900};
// Room left on the screen for the frame the window manager adds.
constexpr QSize kFrameAllowance{16, 48};

} // namespace

bool RunPrintPreview(QWidget* parent, const PagePainter& paint, const QPageLayout& page) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(page);
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("printPreview"));
    dialog.setWindowTitle(QStringLiteral("Podgląd wydruku"));
    auto* preview = new QPrintPreviewWidget(&printer, &dialog);
    preview->setObjectName(QStringLiteral("printPreviewPages"));
    // A failure inside the toolkit's paint request must not cross it: kept and thrown after.
    std::exception_ptr failure;
    QObject::connect(preview, &QPrintPreviewWidget::paintRequested, &dialog, [&](QPrinter* device) {
        try {
            paint(*device, page, device->resolution());
        } catch (...) {
            failure = std::current_exception();
        }
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Drukuj"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(preview, 1);
    column->addWidget(buttons);
    const QScreen* screen =
        parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    dialog.resize(kPreviewSize.boundedTo(screen->availableGeometry().size() - kFrameAllowance));
    preview->fitToWidth();
    const bool print = dialog.exec() == QDialog::Accepted;
    if (failure) std::rethrow_exception(failure);
    return print;
}

} // namespace screwjack::report
