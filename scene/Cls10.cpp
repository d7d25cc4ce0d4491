/*
 * Holds one light's settings in arrays reached through index-checked accessors. SetLight either
 * switches lighting off or hands the settings to OpenGL as light 0, plus a light 1 at the position
 * mirrored through the origin with the same colours. The global Light goes back to a default Cls10
 * between tests.
 */
#include "scene/Cls10.h"

#include "core/CheckedIndex.h"
#include "core/Globals.h"

#include "scene/ListElements.h"

// Each accessor returns a reference into its array through CheckedAt, so callers can write single
// elements in place.
float& Cls10::Position(int lngIndex) { return CheckedAt(position_, lngIndex); }
float& Cls10::Diffuse(int lngIndex) { return CheckedAt(diffuse_, lngIndex); }
float& Cls10::Amission(int lngIndex) { return CheckedAt(amission_, lngIndex); }
float& Cls10::Specular(int lngIndex) { return CheckedAt(specular_, lngIndex); }
float& Cls10::GlobalAmbient(int lngIndex) { return CheckedAt(globalAmbient_, lngIndex); }
float& Cls10::TwoSides(int lngIndex) { return CheckedAt(twoSides_, lngIndex); }

void Cls10::SetLight() const {
    // When disabled, only the switches are turned off, and the light parameters GL already holds
    // are left as they were.
    if (!Enabled) {
        GlNow::Disable(GL_LIGHTING);
        GlNow::Disable(GL_LIGHT0);
        GlNow::Disable(GL_LIGHT1);
        return;
    }
    // position_ goes to GL unchanged, so its fourth element decides whether light 0 is directional
    // or positional.
    GlNow::Lightfv(GL_LIGHT0, GL_POSITION, position_.data());
    GlNow::Lightfv(GL_LIGHT0, GL_DIFFUSE, diffuse_.data());
    GlNow::Lightfv(GL_LIGHT0, GL_AMBIENT, amission_.data());
    GlNow::Lightfv(GL_LIGHT0, GL_SPECULAR, specular_.data());

    // The mirror light is always positional.
    const float mirror[4] = {-position_[0], -position_[1], -position_[2], 1};
    GlNow::Lightfv(GL_LIGHT1, GL_POSITION, mirror);
    GlNow::Lightfv(GL_LIGHT1, GL_DIFFUSE, diffuse_.data());
    GlNow::Lightfv(GL_LIGHT1, GL_AMBIENT, amission_.data());
    GlNow::Lightfv(GL_LIGHT1, GL_SPECULAR, specular_.data());

    // The one switch value stands for a grey global ambient colour.
    const float v = globalAmbient_[0];
    const float ambient[4] = {v, v, v, 1};
    GlNow::LightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    // Only the first element of twoSides_ is used.
    GlNow::LightModelf(GL_LIGHT_MODEL_TWO_SIDE, twoSides_[0]);

    GlNow::Enable(GL_LIGHTING);
    GlNow::Enable(GL_LIGHT0);
    GlNow::Enable(GL_LIGHT1);
}

Cls10 Light;

namespace {
// Back to the starting values between tests (see ResetProgramState).
[[maybe_unused]] const bool resetRegistered = AddProgramStateReset([] { Light = Cls10(); });
}
