/*
 * Keeps the logging of failed lookups out of the FindEntity template in the header.
 */
#include "content/core/entity_map.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"

void LogMissingEntity(const std::type_info& type, const std::string& id) {
    Log::Error("Couldn't find entity of type: {0} and ID: {1} in provided dictionaries.", TypeName(type), id);
}
