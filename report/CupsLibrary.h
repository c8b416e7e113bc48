#pragma once

#include <cups/cups.h>

#include <string>

namespace screwjack::report {

// The functions of libcups the print jobs call, from the library loaded by the first job that
// needs it. Linked into the program, libcups would bring some twenty libraries (GnuTLS,
// Kerberos, Avahi, ...) into every start of it, for a command most runs never use; Qt's own
// printing loads it on demand in the same way.
struct CupsLibrary {
    decltype(&::cupsAddOption) cupsAddOption;
    decltype(&::cupsCancelDestJob) cupsCancelDestJob;
    decltype(&::cupsCopyDestInfo) cupsCopyDestInfo;
    decltype(&::cupsCreateDestJob) cupsCreateDestJob;
    decltype(&::cupsEncryption) cupsEncryption;
    decltype(&::cupsFinishDestDocument) cupsFinishDestDocument;
    decltype(&::cupsFreeDestInfo) cupsFreeDestInfo;
    decltype(&::cupsFreeDests) cupsFreeDests;
    decltype(&::cupsFreeOptions) cupsFreeOptions;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest;
    decltype(&::cupsLastErrorString) cupsLastErrorString;
    decltype(&::cupsServer) cupsServer;
    decltype(&::cupsStartDestDocument) cupsStartDestDocument;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData;
    decltype(&::httpClose) httpClose;
    decltype(&::httpConnect2) httpConnect2;
    decltype(&::ippPort) ippPort;
};

// libcups, loaded on the first call and kept. Throws EPrinter naming the printer when the
// library or one of its functions cannot be found.
const CupsLibrary& LoadCupsLibrary(const std::string& printer);

} // namespace screwjack::report
