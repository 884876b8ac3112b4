#pragma once

// A group of reads under one read transaction, so they take the file's lock
// once instead of once each; nothing when the connection is already inside a
// transaction (or is not a SQLite one). The transaction ends with the group.

#include "platform/database.h"

struct sqlite3;

namespace pdks {

class ReadGroup
{
public:
    explicit ReadGroup(Database &db);
    ~ReadGroup();
    ReadGroup(const ReadGroup &) = delete;
    ReadGroup &operator=(const ReadGroup &) = delete;

private:
    sqlite3 *m_db = nullptr;
};

} // namespace pdks
