#include "ui/output/PrintSystem.h"

#include "ui/output/CupsLibrary.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <vector>

namespace korvellin::ui {

namespace {

QString printingFailed()
{
    return QCoreApplication::translate("korvellin::SheetError", "Printing failed");
}

// libcups's functions; null when it cannot be loaded, and then
// CupsLibrary::process().failure() says why. Whatever libcups made was made
// after it loaded.
const CupsFunctions* cups()
{
    return CupsLibrary::process().functions();
}

struct ConnectionClose {
    void operator()(http_t* http) const { cups()->httpClose(http); }
};
using Connection = std::unique_ptr<http_t, ConnectionClose>;

struct RequestFree {
    void operator()(ipp_t* ipp) const { cups()->ippDelete(ipp); }
};
using Answer = std::unique_ptr<ipp_t, RequestFree>;

struct DestinationFree {
    void operator()(cups_dest_t* dest) const { cups()->cupsFreeDests(1, dest); }
};

// A connection to the print server that libcups would use, whose requests give
// up after the bound; null when no server takes the connection in that time.
Connection connectWithin(const CupsFunctions& cups, std::chrono::milliseconds bound)
{
    const int msec = static_cast<int>(bound.count());
    Connection http(cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC,
                                      cups.cupsEncryption(), 1, msec, nullptr));
    // Without a callback, a request that waits longer than this fails.
    if (http)
        cups.httpSetTimeout(http.get(), static_cast<double>(msec) / 1000, nullptr, nullptr);
    return http;
}

QString lastReason(const CupsFunctions& cups)
{
    return QString::fromUtf8(cups.cupsLastErrorString());
}

// The print system's own words for a queue it does not have. Looking a queue up
// by name leaves no answer of the scheduler's when the queue is gone (only the
// reason a file it read on the way was missing), so the scheduler is asked.
QString missingQueueReason(const CupsFunctions& cups, http_t* http, const QByteArray& name)
{
    char uri[HTTP_MAX_URI];
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                          cups.ippPort(), "/printers/%s", name.constData());
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                      "printer-name");
    const Answer answer(cups.cupsDoRequest(http, request, "/"));
    return lastReason(cups);
}

// This user's jobs on the queue that are of the given kind, by id.
std::vector<int> ownJobs(const CupsFunctions& cups, http_t* http, const QByteArray& name, int which)
{
    cups_job_t* jobs = nullptr;
    const int count = cups.cupsGetJobs2(http, &jobs, name.constData(), 1, which);
    std::vector<int> ids;
    ids.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        ids.push_back(jobs[i].id);
    cups.cupsFreeJobs(count, jobs);
    return ids;
}

// The queue's name without its instance: jobs belong to the queue itself.
QByteArray queueName(const QString& queue)
{
    return queue.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
}

} // namespace

std::optional<SheetError> printSystemSilence(std::chrono::milliseconds bound)
{
    // Without libcups, Qt's print support cannot reach a print server either
    // (its plugin needs the library too), so there is nothing to wait for.
    const CupsFunctions* loaded = cups();
    if (!loaded)
        return std::nullopt;
    const Connection http = connectWithin(*loaded, bound);
    if (!http)
        return std::nullopt;
    // Any answer will do, even one that says there is no default printer.
    const Answer answer(
        loaded->cupsDoRequest(http.get(), loaded->ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
    if (answer)
        return std::nullopt;
    return SheetError{
        QCoreApplication::translate("korvellin::SheetError", "The print system does not answer"),
        {}};
}

std::optional<SheetError> queueRefusal(const QString& queue, std::chrono::milliseconds bound)
{
    const CupsFunctions* loaded = cups();
    if (!loaded)
        return SheetError{printingFailed(), CupsLibrary::process().failure()};
    const Connection http = connectWithin(*loaded, bound);
    if (!http)
        return SheetError{printingFailed(), QString::fromLocal8Bit(std::strerror(errno))};
    const QByteArray name = queueName(queue);
    const QByteArray instance = queue.section(QLatin1Char('/'), 1).toLocal8Bit();
    const std::unique_ptr<cups_dest_t, DestinationFree> dest(loaded->cupsGetNamedDest(
        http.get(), name.constData(), instance.isEmpty() ? nullptr : instance.constData()));
    if (!dest)
        return SheetError{printingFailed(), missingQueueReason(*loaded, http.get(), name)};
    const char* accepting =
        loaded->cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    if (accepting && qstrcmp(accepting, "false") == 0)
        return SheetError{
            printingFailed(),
            QCoreApplication::translate("korvellin::SheetError", "The printer takes no jobs now")};
    return std::nullopt;
}

std::optional<SheetError> jobRefusal()
{
    const CupsFunctions* loaded = cups();
    if (!loaded)
        return SheetError{printingFailed(), CupsLibrary::process().failure()};
    if (loaded->cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return std::nullopt;
    return SheetError{printingFailed(), lastReason(*loaded)};
}

int newestOwnJob(const QString& queue, std::chrono::milliseconds bound)
{
    const CupsFunctions* loaded = cups();
    const Connection http = loaded ? connectWithin(*loaded, bound) : nullptr;
    if (!http)
        return 0;
    const std::vector<int> ids = ownJobs(*loaded, http.get(), queueName(queue), CUPS_WHICHJOBS_ALL);
    return ids.empty() ? 0 : *std::max_element(ids.begin(), ids.end());
}

std::optional<SheetError> withdrawOwnJobsAfter(const QString& queue, int newest,
                                               std::chrono::milliseconds bound)
{
    const QString notWithdrawn = QCoreApplication::translate(
        "korvellin::SheetError", "The print was stopped, but its job could not be withdrawn");
    const CupsFunctions* loaded = cups();
    if (!loaded)
        return SheetError{notWithdrawn, CupsLibrary::process().failure()};
    const Connection http = connectWithin(*loaded, bound);
    if (!http)
        return SheetError{notWithdrawn, QString::fromLocal8Bit(std::strerror(errno))};
    const QByteArray name = queueName(queue);
    for (const int id : ownJobs(*loaded, http.get(), name, CUPS_WHICHJOBS_ACTIVE)) {
        if (id > newest &&
            loaded->cupsCancelJob2(http.get(), name.constData(), id, 0) != IPP_STATUS_OK)
            return SheetError{notWithdrawn, lastReason(*loaded)};
    }
    return std::nullopt;
}

} // namespace korvellin::ui
