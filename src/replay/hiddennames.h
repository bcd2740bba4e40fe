#pragma once

#include <QVariantMap>

// Players keep the name they hid. The game lets a player hide his name in battle (its anonymiser): the others see him
// under another name and without his clan. Block 0 names him so; the battle results' "players" carry both, the name
// the battle showed as "name" and his account's name as "realName", with his clan's "clanAbbrev" and "clanDBID".
// Nothing of this program is to show, keep or print what a player hid, so it is left out as the blocks are read: the
// store then never holds it, and the command line never prints it. The recording player's own entry stays whole: his
// name is his.
namespace HiddenNames {

// The blocks' members without the account name and clan of any player but the recorder (by "playerID", else by his
// "playerName") whose "realName" differs from his "name"; the rest as it was.
//   {"playerID": 1, "players": {"1": {"name": "Alias", "realName": "Me"},
//                               "2": {"name": "Shown", "realName": "Account", "clanAbbrev": "CLAN", "clanDBID": 5},
//                               "3": {"name": "Open", "realName": "Open", "clanAbbrev": "OPEN"}}}
//   -> "1" and "3" unchanged, "2": {"name": "Shown"}
QVariantMap leftOut(const QVariantMap& blocks);

} // namespace HiddenNames
