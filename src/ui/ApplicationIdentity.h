#pragma once

namespace korvellin::ui {

// The application's title and icon. The title names the task bar entry and titles
// the error reports, so it must be in place before any window exists.
void applyApplicationIdentity();

} // namespace korvellin::ui
