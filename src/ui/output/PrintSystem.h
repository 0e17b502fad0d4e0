#pragma once

// What the print system itself says, asked through libcups: Qt's print support
// waits on it without a bound and drops its answer to a job.

#include "sheet/qt/SheetError.h"

#include <QString>

#include <chrono>
#include <optional>

namespace korvellin::ui {

// How long the print system may take to answer before it is taken for silent.
inline constexpr std::chrono::milliseconds printSystemAnswerBound{5000};

// An error when a print server takes the connection but does not answer within
// the bound; nothing when it answers, or when there is no server at all (then
// only printing to a file is offered). Asked before anything of Qt's asks the
// print system, which would wait for it for ever.
[[nodiscard]] std::optional<SheetError>
printSystemSilence(std::chrono::milliseconds bound = printSystemAnswerBound);

// Asks the print system, over a connection of its own that waits no longer than
// the bound, whether the queue is there and takes jobs; an error saying why not.
// It also leaves this thread's last print system status at that answer, so that
// jobRefusal() tells of the job sent next and of nothing before it.
[[nodiscard]] std::optional<SheetError>
queueRefusal(const QString& queue, std::chrono::milliseconds bound = printSystemAnswerBound);

// Called on the thread that printed, right after Qt's print engine handed the
// job to the print system: the print system's refusal of it, with its reason.
[[nodiscard]] std::optional<SheetError> jobRefusal();

// Qt's print engine cannot abort a job for a queue: when its painting ends, it
// hands over what was drawn, even of a print stopped part way. So the newest job
// of this user's on the queue is asked before printing (0 when there is none),
// and the jobs after it are cancelled once a stopped print has ended.
[[nodiscard]] int newestOwnJob(const QString& queue,
                               std::chrono::milliseconds bound = printSystemAnswerBound);
[[nodiscard]] std::optional<SheetError>
withdrawOwnJobsAfter(const QString& queue, int newest,
                     std::chrono::milliseconds bound = printSystemAnswerBound);

} // namespace korvellin::ui
