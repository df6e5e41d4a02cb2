/*
 * Gives five rendering enumerations their text names, each as a compile-time table of name and
 * value pairs in its own specialisation of EnumNames. The strings are what scene files contain, so
 * changing one changes which files can be read.
 */
#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/EnumNames.h"
#include "platform/render/Material.h"
#include "platform/render/PartMesh.h"
#include "platform/render/ProceduralMesh.h"

// How scene files name the renderer's enumerations.
namespace Engine {

template <>
struct EnumNames<ShaderKind> {
  // The array takes its length from the list, so a new pair needs no count changed. As a constexpr
  // static member it is implicitly inline, and the header can be included in many sources.
  static constexpr std::pair<std::string_view, ShaderKind> values[] = {
      {"Lit", ShaderKind::Lit}, {"Unlit", ShaderKind::Unlit}, {"Particle", ShaderKind::Particle}};
};

template <>
struct EnumNames<BlendMode> {
  static constexpr std::pair<std::string_view, BlendMode> values[] = {
      {"Opaque", BlendMode::Opaque}, {"AlphaBlend", BlendMode::AlphaBlend}, {"Additive", BlendMode::Additive}};
};

template <>
struct EnumNames<CullMode> {
  static constexpr std::pair<std::string_view, CullMode> values[] = {{"Back", CullMode::Back},
                                                                    {"Off", CullMode::Off}};
};

template <>
struct EnumNames<PrimitiveType> {
  // "Box" and "Sphere" also stand in the PartKind table; the enumeration asked for decides which
  // value they mean.
  static constexpr std::pair<std::string_view, PrimitiveType> values[] = {
      {"Plane", PrimitiveType::Plane},   {"Box", PrimitiveType::Box},       {"Cylinder", PrimitiveType::Cylinder},
      {"Capsule", PrimitiveType::Capsule}, {"Sphere", PrimitiveType::Sphere}, {"Cone", PrimitiveType::Cone},
      {"Ring", PrimitiveType::Ring},     {"Quad", PrimitiveType::Quad}};
};

template <>
struct EnumNames<PartKind> {
  static constexpr std::pair<std::string_view, PartKind> values[] = {{"Box", PartKind::Box},
                                                                    {"Prism", PartKind::Prism},
                                                                    {"Sphere", PartKind::Sphere},
                                                                    {"Dome", PartKind::Dome},
                                                                    {"Torus", PartKind::Torus}};
};

}  // namespace Engine
