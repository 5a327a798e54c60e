/*
 * Reads a content file and turns a failed read into an exception naming the file.
 */
#include "progression/loading/content_files.h"

#include "app/shipped_data.h"

void ContentFiles::Read(const std::string& file, const std::function<void(const KeyedRecord&)>& reader) {
    if (!ReadShippedData(file, reader)) throw std::runtime_error("Cannot go on without " + file);
}
