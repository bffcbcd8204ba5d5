/*
 * Moves vectors to and from packets one component at a time, through a pair of templates that take
 * the number of components from the vector's type. A quaternion travels as a four-component
 * vector.
 */
#include "world/packets/packet_vectors.h"

namespace dollhouse {
namespace {

template <class Vector>
void WriteComponents(Tiko3::BytePacketWriter* writer, Vector value) {
    if (!writer) return;
    // No count is written, so the reader must ask for the same type to stay in step.
    for (int i = 0; i < Vector::length(); ++i) writer->Write(value[i]);
}

template <class Vector>
Vector ReadComponents(Tiko3::BytePacketReader* reader) {
    Vector value(0);
    if (!reader) return value;
    for (int i = 0; i < Vector::length(); ++i) value[i] = reader->ReadSingle();
    return value;
}

}  // namespace

void BytePacketWriterExt::Write(Tiko3::BytePacketWriter* writer, Vec2 value) {
    WriteComponents(writer, value);
}

void BytePacketWriterExt::Write(Tiko3::BytePacketWriter* writer, Vec3 value) {
    WriteComponents(writer, value);
}

void BytePacketWriterExt::Write(Tiko3::BytePacketWriter* writer, glm::vec4 value) {
    WriteComponents(writer, value);
}

void BytePacketWriterExt::Write(Tiko3::BytePacketWriter* writer, glm::quat value) {
    // Naming the members fixes the order, whatever layout glm gives a quaternion in memory.
    WriteComponents(writer, glm::vec4(value.x, value.y, value.z, value.w));
}

Vec2 BytePacketReaderExt::ReadVector2(Tiko3::BytePacketReader* reader) {
    return ReadComponents<Vec2>(reader);
}

Vec3 BytePacketReaderExt::ReadVector3(Tiko3::BytePacketReader* reader) {
    return ReadComponents<Vec3>(reader);
}

glm::vec4 BytePacketReaderExt::ReadVector4(Tiko3::BytePacketReader* reader) {
    return ReadComponents<glm::vec4>(reader);
}

glm::quat BytePacketReaderExt::ReadQuaternion(Tiko3::BytePacketReader* reader) {
    // Without this case a null reader would give four zeros, which is not a rotation.
    const glm::vec4 parts = reader ? ReadVector4(reader) : glm::vec4(0, 0, 0, 1);
    // The constructor takes w first, so 0, 0, 0, 1 becomes the identity.
    return {parts.w, parts.x, parts.y, parts.z};
}

}  // namespace dollhouse
