#pragma once

namespace korvellin::ui {

// The application's title, icon and faces, and no settings kept by Qt. The title
// names the task bar entry and titles the error reports, and the faces decide how
// every window is measured, so all must be in place before any window exists.
void setUpApplication();

} // namespace korvellin::ui
