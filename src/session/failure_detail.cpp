/*
 * Chooses the wording by the error's dynamic type, so a DbError caught as std::exception still
 * names its file.
 */
#include "session/failure_detail.h"

#include "db/database.h"
#include "db/db_error_text.h"

namespace varnholt::session {

std::string FailureDetail(const std::exception& error) {
    const auto* dbError = dynamic_cast<const db::DbError*>(&error);
    return dbError ? db::DbErrorText(*dbError, dbError->path()) : std::string(error.what());
}

}  // namespace varnholt::session
