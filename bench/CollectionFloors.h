#pragma once
// The floors of the collection's benchmarks: the same work done by plain programs
// against the same SQLite file through SQLite's own interface (a plain SELECT of
// the list's columns, one row inserted or deleted in its own transaction, a parse
// of an AAF file and its charts inserted in one transaction), and the memory the
// process holds, so that each figure is printed beside its floor.

#include "aaf/AafReader.h"
#include "chart/ChartRecord.h"

#include <QString>
#include <cstdint>
#include <fstream>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

// The resident memory of this process, in MB.
inline double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// A plain connection to file, closed with it.
class TPlainSqlite {
public:
    explicit TPlainSqlite(const QString& file) {
        if (sqlite3_open(file.toUtf8().constData(), &FDatabase) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(FDatabase));
        }
        Exec("PRAGMA journal_mode = WAL");
        Exec("PRAGMA synchronous = FULL");
    }
    ~TPlainSqlite() { sqlite3_close(FDatabase); }
    TPlainSqlite(const TPlainSqlite&) = delete;
    TPlainSqlite& operator=(const TPlainSqlite&) = delete;

    void Exec(const char* sql) {
        if (sqlite3_exec(FDatabase, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(FDatabase));
        }
    }
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(FDatabase, sql, -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(FDatabase));
        }
        return statement;
    }
    int64_t LastId() const { return sqlite3_last_insert_rowid(FDatabase); }

    // Every row of the list's columns in the list's order; the bytes read.
    size_t ReadEveryRow() {
        sqlite3_stmt* rows = Prepare("SELECT id, julian_day_ut, time_of_day, year, month, day, "
                                     "name, place, zone, sort_name, words FROM charts ORDER BY "
                                     "sort_name, id");
        size_t bytes = 0;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            bytes += static_cast<size_t>(sqlite3_column_int64(rows, 0));
            for (int column = 6; column <= 10; ++column) {
                bytes += static_cast<size_t>(sqlite3_column_bytes(rows, column));
            }
        }
        sqlite3_finalize(rows);
        return bytes;
    }

    // Inserts charts in one transaction as a plain program does, folding nothing.
    void Insert(const std::vector<TChartRecord>& charts) {
        Exec("BEGIN IMMEDIATE");
        sqlite3_stmt* insert = Prepare(
            "INSERT INTO charts (name, year, month, day, time_of_day, zone, latitude_text, "
            "longitude_text, latitude, longitude, place, zodiac, lot, notes, source, "
            "julian_day_ut, created_ms, changed_ms, sort_name, words) VALUES (?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?)");
        for (const TChartRecord& chart : charts) {
            int n = 0;
            const auto text = [&](const std::string& value) {
                sqlite3_bind_text(insert, ++n, value.data(), static_cast<int>(value.size()),
                                  SQLITE_STATIC);
            };
            text(chart.Name);
            sqlite3_bind_int(insert, ++n, chart.Year);
            sqlite3_bind_int(insert, ++n, chart.Month);
            sqlite3_bind_int(insert, ++n, chart.Day);
            sqlite3_bind_double(insert, ++n, chart.TimeOfDay);
            for (const std::string* value :
                 {&chart.Zone, &chart.LatitudeText, &chart.LongitudeText}) {
                text(*value);
            }
            sqlite3_bind_double(insert, ++n, chart.Latitude);
            sqlite3_bind_double(insert, ++n, chart.Longitude);
            for (const std::string* value :
                 {&chart.Place, &chart.Zodiac, &chart.Lot, &chart.Notes, &chart.Source}) {
                text(*value);
            }
            sqlite3_bind_double(insert, ++n, chart.JulianDayUT);
            text(chart.Name);
            text(chart.Notes);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        Exec("COMMIT");
    }

    void Delete(int64_t id) {
        sqlite3_stmt* remove = Prepare("DELETE FROM charts WHERE id = ?");
        sqlite3_bind_int64(remove, 1, id);
        sqlite3_step(remove);
        sqlite3_finalize(remove);
    }

private:
    sqlite3* FDatabase = nullptr;
};
