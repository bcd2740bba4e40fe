#pragma once

#include "replay/shotevent.h"

#include <QByteArrayView>
#include <QList>

class VehicleRoster;

// The damage reports of a deciphered, inflated battle stream in the enciphered-block layout: packets of a signed
// 8-bit type, an 8-byte little-endian double clock, a signed 32-bit little-endian payload length and the payload.
// A packet of type 8 whose payload holds a method code from 90 to 110 at offset 4 reports damage:
//
//   offset  0 int32 target id     4 int32 method code    8 int32 (unused)   12 8 bytes (unused)
//   offset 20 int32 attacker id  24 int16 damage        26, 28 int16 (unused)   30 uint16 flags
//
// A field that lies beyond the payload's end reads as 0.
struct DamagePacketWalk
{
    QList<ShotEvent> events;
    // The walk met a packet whose payload runs past the stream's end, or whose length is negative; the events
    // before it are kept.
    bool brokenPacket = false;
};

DamagePacketWalk walkDamagePackets(QByteArrayView packets, const VehicleRoster& roster);
