#pragma once
// The command line: list, export, import, PDF sheets and text stat blocks of saved characters
// without opening a window. main() asks WantsCommandLine before it builds the application and,
// when true, builds it on the offscreen platform.

#include <QStringList>
#include <iosfwd>
#include <string>

class QApplication;

namespace varnholt::app {

// Exit statuses: done; something could not be done (database, character, file); the command
// line itself is wrong.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// Whether the arguments (argv[1] on) ask for the command line rather than the windows: any
// argument other than the toolkit's own (-platform xcb, -style fusion ...) and a --database
// with its file, which alone opens the windows on that file.
bool WantsCommandLine(int argc, char** argv);

// The file of a --database that asks for no action (--database FILE or --database=FILE), for
// the windows to open; empty when there is none.
std::string WindowsDatabaseFile(int argc, char** argv);

// Before the application is built for the command line: the offscreen platform (no window, no
// display needed), and only the toolkit's critical messages on standard error beside our own.
void PrepareCommandLinePlatform();

// Runs the command line given by the arguments (the first is the program), writing results to out
// and messages to err; returns an exit status.
int RunCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err);

// RunCommandLine over the application's arguments, standard output and standard error.
int RunCommandLine(QApplication& qtApp);

}  // namespace varnholt::app
