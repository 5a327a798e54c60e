#pragma once

#include <glm/vec4.hpp>
#include <string_view>

#include "engine/core/geometry.h"

class KeyedRecord;
class SceneObject;

namespace Corvane::inline Serialization::SerializationUtils {

/// Vectors are objects with the keys "x", "y", "z" and "w"; an absent component reads as 0.
KeyedRecord SerializeVector2(Vec2 vector);
KeyedRecord SerializeVector3(Vec3 vector);
KeyedRecord SerializeVector4(glm::vec4 vector);
Vec2 DeserializeVector2(const KeyedRecord& record, std::string_view key);
Vec3 DeserializeVector3(const KeyedRecord& record, std::string_view key);
glm::vec4 DeserializeVector4(const KeyedRecord& record, std::string_view key);

/// An object's local placement as three 3D vectors: "pos", "rot" (degrees, about z) and "scale".
KeyedRecord SerializeTransform(const SceneObject& object);
void DeserializeTransform(const KeyedRecord& record, SceneObject& object, std::string_view key);

} // namespace Corvane::inline Serialization::SerializationUtils
