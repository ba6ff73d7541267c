// The program's entry point: a program's main returns SashMain(argc, argv).
// It installs the trace log, makes the toolkit's application object (which
// takes the toolkit's own options out of argv), stores the remaining
// arguments joined by single spaces as the command line (in the system's
// own bytes: it names a file), then runs the one application object: Open,
// Run when Open succeeded, Close. Returns 0. Without a display to show
// windows on, the toolkit cannot start: the process then ends with one
// line on standard error, saying it needs a graphical session, and status 1.
#pragma once

int SashMain(int argc, char** argv);
