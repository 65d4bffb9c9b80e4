// A connection to the SQLite database of one data folder and company, as the managers of one
// thread use it.
//
// Every thread gets its own connection to a database (a transaction belongs to a connection,
// and the managers of each thread are its own), so two threads never see each other's open
// transaction. Statements are prepared once per connection and reset for each use; note that
// a reset keeps the bindings, so every use binds every parameter again.
//
// This header names no SQLite type: only the data library's own .cpp files include it.
#pragma once

#include "platform/global/data/ThreadConnections.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace kov {

// An SQLite failure: our error code, SQLite's extended code and its text. It is taken at the
// moment of the failure: a ROLLBACK that follows would otherwise leave "not an error".
struct DatabaseError {
    int code = 0;     // the runtime's number (90 driver error, 40 duplicate key, 32 locked...)
    int extended = 0; // SQLite's extended result code
    std::string text;
    explicit operator bool() const { return code != 0; }
};

// The runtime's error code for an SQLite result code.
int error_code_for_sqlite(int extended_result);

class Connection;

// What a step of a statement answers.
enum class Step {
    Row,    // a row is there to read
    Done,   // the statement ran to its end
    Failed, // the connection's failure() tells why
};

class Statement {
public:
    Statement(sqlite3_stmt* stmt, Connection& connection) : stmt_(stmt), connection_(connection) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // Resets the statement (bindings stay as they were; bind them all again).
    Statement& reset();
    Statement& bind(int index, long long value);
    Statement& bind_blob(int index, const void* data, std::size_t size);
    Statement& bind_null(int index);
    Statement& bind_text(int index, std::string_view text);
    // On Failed the connection keeps the error (failure()); it stays until the next failure.
    Step step();

    long long column_int(int index) const;
    const unsigned char* column_blob(int index) const;
    std::size_t column_bytes(int index) const;
    bool column_is_null(int index) const;

private:
    sqlite3_stmt* stmt_;
    Connection& connection_;
};

class Connection {
public:
    // Opens (creating when missing) the database file; WAL journal, a busy timeout, our blob
    // field functions registered. Throws DatabaseException on failure.
    explicit Connection(const std::filesystem::path& file);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // Runs SQL without results. 0 on success, else the runtime's code (failure() tells more).
    int exec(std::string_view sql);
    // The same, answering the whole error.
    DatabaseError run(std::string_view sql);
    // The connection's prepared statement for this text, reset and ready for binding.
    Statement* prepare(const std::string& sql);

    bool in_transaction() const;
    long long changes() const;
    // Rows this connection inserted, changed or deleted since it opened: unchanged between two
    // moments means it wrote nothing in between.
    long long total_changes() const;
    long long last_insert_rowid() const;
    // The error of the last failing call on this connection, as it stood when that call failed
    // (calls that succeed since, such as the ROLLBACK after it, leave it alone).
    const DatabaseError& failure() const { return failure_; }
    // Records a failure of the connection's last call (`running`: a step of a statement); answers
    // the runtime's code.
    int note_failure(bool running = false);

    // Tables whose schema this connection has checked.
    bool table_ready(const std::string& name) const { return ready_.count(name) != 0; }
    void mark_table_ready(const std::string& name) { ready_[name] = true; }

private:
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Statement>> statements_;
    std::unordered_map<std::string, bool> ready_;
    DatabaseError failure_;
};

class DatabaseException : public std::exception {
public:
    explicit DatabaseException(DatabaseError e) : error_(std::move(e)) {}
    const char* what() const noexcept override { return error_.text.c_str(); }
    const DatabaseError& error() const { return error_; }

private:
    DatabaseError error_;
};

// The calling thread's connection to a database file, opened on first use and kept for the
// life of the thread (release_thread_connections() closes the idle ones).
std::shared_ptr<Connection> thread_connection(const std::filesystem::path& file);

// The worker threads a sort may use beside the thread that runs it (the same for a benchmark's
// bare floor).
inline constexpr const char* SorterThreadsPragma = "PRAGMA threads=3";

// How long a connection waits for another station's lock before answering 32.
inline constexpr std::chrono::milliseconds BusyTimeout{5000};

} // namespace kov
