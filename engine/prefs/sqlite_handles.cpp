/*
 * Frees SQLite connections and statements for their owning handles; sqlite3_close_v2 lets a
 * connection be closed before its last statement is finalized.
 */
#include "engine/prefs/sqlite_handles.h"

#include <sqlite3.h>

namespace engine::prefs_detail {

void CloseDb::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void FinalizeStmt::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

StmtUse::~StmtUse() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

}  // namespace engine::prefs_detail
