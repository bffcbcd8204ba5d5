#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec4.hpp>

#include "engine/core/math.h"
#include "world/packets/byte_packet_reader.h"
#include "world/packets/byte_packet_writer.h"

/// Vectors and quaternions are 32-bit floats in the order x, y, z, w. Without a writer nothing happens.
namespace dollhouse::BytePacketWriterExt {

void Write(Tiko3::BytePacketWriter* writer, Vec2 value);
void Write(Tiko3::BytePacketWriter* writer, Vec3 value);
void Write(Tiko3::BytePacketWriter* writer, glm::vec4 value);
void Write(Tiko3::BytePacketWriter* writer, glm::quat value);

}  // namespace dollhouse::BytePacketWriterExt

/// Without a reader these give the zero vector and the identity.
namespace dollhouse::BytePacketReaderExt {

Vec2 ReadVector2(Tiko3::BytePacketReader* reader);
Vec3 ReadVector3(Tiko3::BytePacketReader* reader);
glm::vec4 ReadVector4(Tiko3::BytePacketReader* reader);
glm::quat ReadQuaternion(Tiko3::BytePacketReader* reader);

}  // namespace dollhouse::BytePacketReaderExt
