#pragma once

class QSqlError;

// Why the store could not do what was asked, as SQLite tells it. Only Damaged means the file itself is bad; every other
// problem passes or lies outside the file, and the store must be left as it is.
enum class StoreProblem
{
    None,
    Damaged,      // SQLite says the file is not a database, or is corrupt
    Busy,         // another program held the store longer than the store waits
    ReadOnly,     // the file, its folder or the device cannot be written
    DiskFull,     // the device has no room left
    CannotOpen,   // the file or its folder cannot be reached
    InputOutput,  // the device failed to read or write
    NewerVersion, // a newer version of the program wrote the store
    Other,
};

// The problem an SQLite error stands for; None for no error.
StoreProblem storeProblemOf(const QSqlError& error);
