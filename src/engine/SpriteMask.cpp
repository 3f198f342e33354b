/*
 * Places the mask through the renderers' own ObjectToWorld, without any flips.
 */
#include "engine/SpriteMask.h"

#include "engine/Renderer.h"

Affine2 SpriteMask::SpriteToWorld() const { return Renderer::ObjectToWorld(transform()); }
