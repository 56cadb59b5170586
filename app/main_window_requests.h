#pragma once
// The main window's answers to the other windows' requests.
#include <memory>

#include "core/main_requests.h"

class Tfrm_Main;

// Installed as the program's main requests while it lives.
std::unique_ptr<TMainRequests> NewMainWindowRequests(Tfrm_Main& Window);

// The payloads of a font file read from a scale, run together: each record
// is a 4-byte key, a 2-byte length of the whole record and its payload.
// Raises the stream read error for a length below 6 or past the end.
std::string FontDataOf(const std::string& Records);
