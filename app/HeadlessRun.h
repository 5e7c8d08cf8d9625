#pragma once

namespace tavren {

class InstanceGuard;

// The school without any window, tray or display: the bells of the timetable ring, holidays are
// honoured and the record is written, as with the window, until SIGTERM, SIGHUP or SIGINT ends
// the run (status 0). A failure that the window would show in its box is written once to
// standard error and to the record, and the run goes on. Returns 1 after saying why on standard
// error when the folder is no school folder (most of the week's files missing), since such a run
// would ring nothing; 0 when another Tavren already rings this school.
int runWithoutWindow(int argc, char** argv, InstanceGuard& instances);

} // namespace tavren
