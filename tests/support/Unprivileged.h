// The tests of rules about file permissions, which root passes through: a
// test program run as root runs such a test again in a child process (this
// program started afresh with the test's filter) that drops to an
// unprivileged system user before anything else, so that the rule is
// checked where the suite runs as root. Holds nothing.
#pragma once

class CUnprivileged
{
public:
    // The system users tried, in turn: the test scripts' own, then Debian's "nobody".
    static constexpr const char* USERS[] = {"pitchlore-test", "nobody"};
    // The environment entry that asks a test program to drop to a user.
    static constexpr const char* ENV = "PITCHLORE_TEST_AS_USER";

    // True when the running test must run again unprivileged: this process
    // runs as root.
    static bool AsRoot();
    // Runs the running test again in a child as the first of USERS that
    // exists and fails the test with the child's result; the caller returns
    // after it:  if (CUnprivileged::AsRoot()) return CUnprivileged::RerunThisTest();
    static void RerunThisTest();

    // The test program's start: drops to the user the environment names (the
    // groups, the group, then the user, keeping the process dumpable for the
    // leak checker), gives it the user's home and its own runtime folder,
    // and removes the entry. Ends the program with status 1 when the drop fails.
    static void DropWhenAsked();
};
