#include "CupsPrintJob.h"

#include "CupsLibrary.h"
#include "ReportErrors.h"

#include <memory>

namespace screwjack::report {

namespace {

[[noreturn]] void ThrowPrinterFailure(const CupsLibrary& cups, const std::string& printer) {
    const char* reason = cups.cupsLastErrorString();
    throw EPrinter(PrinterFailureMessage(
        printer, reason && *reason ? reason : "The print server did not say why"));
}

// A queue libcups cannot find may also be on a server that is gone; libcups says the queue does
// not exist either way, so the server is asked for directly.
[[noreturn]] void ThrowPrinterNotFound(const CupsLibrary& cups, const std::string& printer) {
    http_t* const server = cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC,
                                             cups.cupsEncryption(), 1, 5000, nullptr);
    if (!server) {
        throw EPrinter(PrinterFailureMessage(printer, std::string("The print server \"") +
                                                          cups.cupsServer() +
                                                          "\" cannot be reached"));
    }
    cups.httpClose(server);
    ThrowPrinterFailure(cups, printer);
}

struct DestFree {
    const CupsLibrary* cups;
    void operator()(cups_dest_t* dest) const { cups->cupsFreeDests(1, dest); }
};
struct DestInfoFree {
    const CupsLibrary* cups;
    void operator()(cups_dinfo_t* info) const { cups->cupsFreeDestInfo(info); }
};

class JobOptions {
  public:
    JobOptions(const CupsLibrary& cups, const PrintJobOptions& options) : cups_(cups) {
        for (const auto& [name, value] : options)
            count_ = cups_.cupsAddOption(name.c_str(), value.c_str(), count_, &options_);
    }
    ~JobOptions() { cups_.cupsFreeOptions(count_, options_); }
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;
    int Count() const { return count_; }
    cups_option_t* Get() const { return options_; }

  private:
    const CupsLibrary& cups_;
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

} // namespace

void SubmitPdfJob(const QString& printerName, const QByteArray& pdf, const QString& title,
                  const PrintJobOptions& options) {
    const std::string printer = printerName.toStdString();
    const std::string jobTitle = title.toStdString();
    const CupsLibrary& cups = LoadCupsLibrary(printer);
    const JobOptions jobOptions(cups, options);

    const std::unique_ptr<cups_dest_t, DestFree> dest(
        cups.cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.c_str(), nullptr), DestFree{&cups});
    if (!dest) ThrowPrinterNotFound(cups, printer);
    // The queues Qt offers are those of the print server libcups is set up for.
    http_t* const http = CUPS_HTTP_DEFAULT;
    const std::unique_ptr<cups_dinfo_t, DestInfoFree> info(cups.cupsCopyDestInfo(http, dest.get()),
                                                           DestInfoFree{&cups});
    if (!info) ThrowPrinterFailure(cups, printer);

    int jobId = 0;
    if (cups.cupsCreateDestJob(http, dest.get(), info.get(), &jobId, jobTitle.c_str(),
                               jobOptions.Count(), jobOptions.Get()) > IPP_STATUS_OK_CONFLICTING)
        ThrowPrinterFailure(cups, printer);
    const auto failJob = [&] {
        const std::string reason = cups.cupsLastErrorString();
        // A job without its document must not wait in the queue for one.
        cups.cupsCancelDestJob(http, dest.get(), jobId);
        throw EPrinter(PrinterFailureMessage(printer, reason));
    };
    if (cups.cupsStartDestDocument(http, dest.get(), info.get(), jobId, jobTitle.c_str(),
                                   CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE)
        failJob();
    const bool written =
        cups.cupsWriteRequestData(http, pdf.constData(), static_cast<size_t>(pdf.size())) ==
        HTTP_STATUS_CONTINUE;
    if (cups.cupsFinishDestDocument(http, dest.get(), info.get()) > IPP_STATUS_OK_CONFLICTING ||
        !written)
        failJob();
}

} // namespace screwjack::report
