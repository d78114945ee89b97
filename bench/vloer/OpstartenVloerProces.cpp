// The floor of the start-up as a process of its own, on SQLite alone: opens the database file it
// is given and compacts it in place through SQLite's C API, then says so on its standard output.
// Without a file it says so at once: the creation of a process that loads SQLite, and no more.

#include <sqlite3.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc == 1) {
        std::fputs("klaar\n", stdout);
        return 0;
    }
    if (argc != 2)
        return 2;
    sqlite3* db = nullptr;
    sqlite3_stmt* tabellen = nullptr;
    const bool goed = sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
                      && sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr) == SQLITE_OK
                      && sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM sqlite_schema", -1, &tabellen, nullptr) == SQLITE_OK
                      && sqlite3_step(tabellen) == SQLITE_ROW;
    if (goed) {
        std::fputs("klaar\n", stdout);
        std::fflush(stdout);
    } else {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    }
    sqlite3_finalize(tabellen);
    sqlite3_close(db);
    return goed ? 0 : 1;
}
