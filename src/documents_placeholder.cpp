/*
 * An empty document table: every request answers with status 500.
 */
#include "documents.hpp"

namespace tallyra {

const DocumentTable& embeddedDocuments() {
  static const DocumentTable table{};
  return table;
}

}  // namespace tallyra
