#pragma once

#include "replay/parsedreplay.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The parsed replay as the store keeps it beside a battle's figures: its typed fields and its blocks in a compressed
// binary form, read back as they were written without going through JSON. The positions are not kept: the store keeps
// the recorder's way apart (StoredPath), and the file has the rest.
namespace StoredReplay {

QByteArray encode(const ParsedReplay& replay);
// The replay encode wrote; also reads the compressed JSON that versions before kept (ParsedReplay::toJson). Nothing
// for bytes that are neither, are damaged, or come from a newer format.
std::optional<ParsedReplay> decode(QByteArrayView bytes);

} // namespace StoredReplay
