#include "CupsPrintJob.h"

#include "ReportErrors.h"

#include <cups/cups.h>

#include <memory>

namespace {

[[noreturn]] void ThrowPrinterFailure(const std::string& printer) {
    const char* reason = cupsLastErrorString();
    throw screwjack::EPrinter(screwjack::PrinterFailureMessage(
        printer, reason && *reason ? reason : "The print server did not say why"));
}

// A queue libcups cannot find may also be on a server that is gone; libcups says the queue does
// not exist either way, so the server is asked for directly.
[[noreturn]] void ThrowPrinterNotFound(const std::string& printer) {
    http_t* const server = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                        cupsEncryption(), 1, 5000, nullptr);
    if (!server) {
        throw screwjack::EPrinter(screwjack::PrinterFailureMessage(
            printer, std::string("The print server \"") + cupsServer() + "\" cannot be reached"));
    }
    httpClose(server);
    ThrowPrinterFailure(printer);
}

struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct DestInfoFree {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

class JobOptions {
  public:
    explicit JobOptions(const PrintJobOptions& options) {
        for (const auto& [name, value] : options)
            count_ = cupsAddOption(name.c_str(), value.c_str(), count_, &options_);
    }
    ~JobOptions() { cupsFreeOptions(count_, options_); }
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;
    int Count() const { return count_; }
    cups_option_t* Get() const { return options_; }

  private:
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

} // namespace

void SubmitPdfJob(const QString& printerName, const QByteArray& pdf, const QString& title,
                  const PrintJobOptions& options) {
    const std::string printer = printerName.toStdString();
    const std::string jobTitle = title.toStdString();
    const JobOptions jobOptions(options);

    const std::unique_ptr<cups_dest_t, DestFree> dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.c_str(), nullptr));
    if (!dest) ThrowPrinterNotFound(printer);
    // The queues Qt offers are those of the print server libcups is set up for.
    http_t* const http = CUPS_HTTP_DEFAULT;
    const std::unique_ptr<cups_dinfo_t, DestInfoFree> info(cupsCopyDestInfo(http, dest.get()));
    if (!info) ThrowPrinterFailure(printer);

    int jobId = 0;
    if (cupsCreateDestJob(http, dest.get(), info.get(), &jobId, jobTitle.c_str(),
                          jobOptions.Count(), jobOptions.Get()) > IPP_STATUS_OK_CONFLICTING)
        ThrowPrinterFailure(printer);
    const auto failJob = [&] {
        const std::string reason = cupsLastErrorString();
        // A job without its document must not wait in the queue for one.
        cupsCancelDestJob(http, dest.get(), jobId);
        throw screwjack::EPrinter(screwjack::PrinterFailureMessage(printer, reason));
    };
    if (cupsStartDestDocument(http, dest.get(), info.get(), jobId, jobTitle.c_str(),
                              CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE)
        failJob();
    const bool written =
        cupsWriteRequestData(http, pdf.constData(), static_cast<size_t>(pdf.size())) ==
        HTTP_STATUS_CONTINUE;
    if (cupsFinishDestDocument(http, dest.get(), info.get()) > IPP_STATUS_OK_CONFLICTING ||
        !written)
        failJob();
}
