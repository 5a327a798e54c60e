/*
 * Converts vectors and an object's local placement to and from records. One pair of templates
 * handles every vector size by walking the components alongside a shared table of keys, and the
 * named functions fix the type. Transforms build on these.
 */
#include "framework/serialization/geometry_serialization.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "framework/serialization/serialization_utils.h"

namespace Corvane::inline Serialization::SerializationUtils {
namespace {

constexpr auto VECTOR_X = "x";
constexpr auto VECTOR_Y = "y";
constexpr auto VECTOR_Z = "z";
constexpr auto VECTOR_W = "w";
// Indexed by component, so the order must stay x, y, z, w.
constexpr std::string_view COMPONENT_KEYS[] = {VECTOR_X, VECTOR_Y, VECTOR_Z, VECTOR_W};
constexpr auto TRANSFORM_POSITION = "pos";
constexpr auto TRANSFORM_ROTATION = "rot";
constexpr auto TRANSFORM_SCALE = "scale";

template <class Vector>
KeyedRecord SerializeVector(Vector vector) {
    KeyedRecord record;
    for (int axis = 0; axis < Vector::length(); ++axis) record.Set(COMPONENT_KEYS[axis], vector[axis]);
    return record;
}

template <class Vector>
Vector DeserializeVector(const KeyedRecord& record, std::string_view key) {
    const KeyedRecord& components = RequireRecord(record, key);
    Vector vector(0);
    // Components beyond the vector's length are not looked at, so a record with three of them can
    // be read as a Vec2.
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = components.Get<float>(COMPONENT_KEYS[axis]);
    return vector;
}

} // namespace

KeyedRecord SerializeVector2(Vec2 vector) {
    return SerializeVector(vector);
}

KeyedRecord SerializeVector3(Vec3 vector) {
    return SerializeVector(vector);
}

KeyedRecord SerializeVector4(glm::vec4 vector) {
    return SerializeVector(vector);
}

Vec2 DeserializeVector2(const KeyedRecord& record, std::string_view key) {
    return DeserializeVector<Vec2>(record, key);
}

Vec3 DeserializeVector3(const KeyedRecord& record, std::string_view key) {
    return DeserializeVector<Vec3>(record, key);
}

glm::vec4 DeserializeVector4(const KeyedRecord& record, std::string_view key) {
    return DeserializeVector<glm::vec4>(record, key);
}

KeyedRecord SerializeTransform(const SceneObject& object) {
    // Wraps the angle into one positive turn: for -90 the floor of -0.25 is -1, so 360 is added
    // and 270 is written.
    float degrees = object.LocalRotation() - 360 * std::floor(object.LocalRotation() / 360);
    // The object is flat, so z is filled with values that change nothing: 0 for position and 1 for
    // scale.
    return {{TRANSFORM_POSITION, SerializeVector3({object.LocalPosition(), 0})},
            {TRANSFORM_ROTATION, SerializeVector3({0, 0, degrees})},
            {TRANSFORM_SCALE, SerializeVector3({object.LocalScale(), 1})}};
}

void DeserializeTransform(const KeyedRecord& record, SceneObject& object, std::string_view key) {
    // An absent placement reads as empty, so position, rotation and scale all become 0 and the
    // object does not keep its own.
    const KeyedRecord& placement = RequireRecord(record, key);
    object.SetLocalPosition(DeserializeVector2(placement, TRANSFORM_POSITION));
    // Only the turn about z is taken over; x and y in the record have no effect.
    object.SetLocalRotation(DeserializeVector3(placement, TRANSFORM_ROTATION).z);
    object.SetLocalScale(DeserializeVector2(placement, TRANSFORM_SCALE));
}

} // namespace Corvane::inline Serialization::SerializationUtils
