// Reading files whole and replacing them atomically; the page document on disk.
#pragma once

#include "PageDocument.h"

#include <string>
#include <string_view>

// Throws HostError "cannot read PATH: REASON".
std::string ReadFileBytes(const std::string& path);

// Writes a temporary file beside path, flushes it to disk and renames it over path, so the
// file holds either its old or its new content, never a part. Throws HostError; the
// temporary file is removed on failure.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Throws HostError with the document's path and line for a malformed document.
PageDocument LoadPageDocument(const std::string& path);
void SavePageDocument(const std::string& path, const PageDocument& document);
