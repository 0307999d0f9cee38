#pragma once
// The little animations the help movies teach, the sample animations and the list pictures: each a scene drawn
// at a moment t (0 to 1 over one pass), first its background, then its moving parts.
#include <QPainter>
#include <QRectF>
#include <QString>

namespace helpgen {

enum class Scene {
    Intro, Pulling, Pushing, Habitat, HabitatBird, Rain, Cloud, Evaporate, Fire, FireSpread, Arm, Lungs, Word, Pigs,
    Jump, Rub, Volcano, VolcanoSmoke, Tween,
    // sample animations
    AppleTree, ClayCar, Clown, Rocket, Butterfly, Froggles, Pig, Pizza, Stickman
};

// Draws the scene into rect: the background always, the moving parts only when withParts is set.
void drawScene(QPainter& p, const QRectF& rect, Scene scene, double t, bool withParts = true);

} // namespace helpgen
