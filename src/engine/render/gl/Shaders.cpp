/*
 * Holds the GLSL source of two shader pairs, one for surfaces in the world and one for the
 * overlay. Program puts the version line and a variant's defines in front of each stage. For a
 * surface, the vertex stage places the mesh, mixes its colours and lights it, and the fragment
 * stage adds what changes from pixel to pixel, such as shadow, water, texture and fog. Both pairs
 * put out colour already multiplied by alpha, to suit the renderer's blend function. An out and
 * its in are matched by name and type, so they must change together.
 */
#include "engine/render/gl/Shaders.h"

namespace rt::gl::shaders {

// One pair serves every surface; a variant defines some of DEPTH_ONLY, LIT, FACETED, SHADOWED, SOFT_SHADOWS, TEXTURED and WATER.
// A software rasteriser pays for every varying and every sample, so whatever can be is worked out per vertex.

// Both stages of a surface begin with SurfaceLight. A FACETED mesh has one normal all over each triangle, so its light is the same at the
// corners as anywhere between them. A rounded mesh bends its light smoothly too, all but the highlight, which is too sharp to be spread
// between corners: only that is worked out per pixel, from the normal. The sun's share is kept apart, as only it falls into shadow, which
// is looked up per pixel.
const char* const SurfaceLight = R"(
#ifdef LIT
uniform vec3 ToSun, Halfway, ToEye, SunColor, SkyColor, BounceColor;

float Highlight(vec3 n) {
    float highlight = clamp(dot(n, Halfway) * 9.0 - 8.0, 0.0, 1.0);
    highlight *= highlight;
    return highlight * highlight;
}

// glowGloss.x is how far the colour shines by itself, glowGloss.y how glossy the surface is. shine is how bright a highlight would be
// here; it is left out of bySun.
void Light(vec3 albedo, vec3 n, vec2 glowGloss, out vec3 anyway, out vec3 bySun, out float shine) {
    float sun = clamp(dot(n, ToSun) * 1.15, 0.0, 1.0);
    float facing = clamp(dot(n, ToEye), 0.0, 1.0);
    vec3 ambient = mix(BounceColor, SkyColor, n.y * 0.5 + 0.5);
    float rim = 1.0 - facing;
    rim *= rim * rim * (1.0 - n.y * n.y);
    // What faces the camera out of the sun is lifted a little, so that bright colours never turn muddy.
    float dull = 1.0 - glowGloss.x;
    anyway = dull * (albedo * ambient * (1.0 + 0.2 * facing) + SkyColor * (rim * 0.4 * glowGloss.y)) + glowGloss.x * albedo;
    bySun = dull * sun * albedo * (SunColor - ambient * (0.2 * facing));
    shine = dull * sun * 1.3 * glowGloss.y;
}
#endif
)";

// rowX, rowY and rowZ are the upper three rows of the model matrix. The normal is divided by the
// squared scale of each local axis before it goes through them: at a scale of 2 that makes 2 / 4,
// the inverse scale that a normal needs on a stretched surface. A scale of 0 would divide by zero.
// At full accent alpha, a finish.x of 0.5 gives the plain accent and 1 gives twice that, while 0
// leaves the colour alone. SHADOWED uses n and so needs LIT. The invariant position keeps
// DEPTH_ONLY and full variants at the same depth.
const char* const SurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 finish;  // accent, trim, glow, gloss
layout(location = 5) in vec4 rowX;
layout(location = 6) in vec4 rowY;
layout(location = 7) in vec4 rowZ;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec4 accent;
layout(location = 10) in vec4 trim;
layout(location = 11) in vec4 paint;

uniform mat4 ViewProjection;
uniform vec4 FogPlane;  // 0 where the fog starts, 1 where it hides everything
uniform mat4 WorldToShadow;
uniform float ShadowOffset;
uniform float Glow;

invariant gl_Position;
#ifndef DEPTH_ONLY
out vec4 vColor;
out float vFog;
#endif
#ifdef LIT
out vec3 vBySun;
#endif
#if defined(LIT) && !defined(FACETED)
out vec3 vNormal;
out float vShine;
#endif
#ifdef SHADOWED
out vec3 vShadow;
#endif
#if defined(TEXTURED) || defined(WATER)
out vec2 vUv;
#endif

void main() {
    vec4 local = vec4(position, 1.0);
    vec4 world = vec4(dot(rowX, local), dot(rowY, local), dot(rowZ, local), 1.0);
    gl_Position = ViewProjection * world;
#ifndef DEPTH_ONLY
    vec3 albedo = mix(color.rgb, accent.rgb * finish.x * 2.0, finish.x > 0.0 ? accent.a : 0.0);
    albedo = mix(albedo, trim.rgb, finish.y * trim.a);
    albedo = mix(albedo, paint.rgb * (0.35 + dot(albedo, vec3(0.3, 0.5, 0.15))), paint.a);
    vColor = vec4(albedo, color.a) * tint;
    vFog = dot(FogPlane, world);
#endif
#ifdef LIT
    vec3 unscaled = normal / (rowX.xyz * rowX.xyz + rowY.xyz * rowY.xyz + rowZ.xyz * rowZ.xyz);
    vec3 n = normalize(vec3(dot(rowX.xyz, unscaled), dot(rowY.xyz, unscaled), dot(rowZ.xyz, unscaled)));
    vec2 glowGloss = vec2(max(finish.z, Glow), finish.w);
    float shine;
    Light(vColor.rgb, n, glowGloss, vColor.rgb, vBySun, shine);
#ifdef FACETED
    vBySun += SunColor * (Highlight(n) * shine);
#else
    vNormal = n;
    vShine = shine;
#endif
#endif
#ifdef SHADOWED
    vShadow = (WorldToShadow * (world + vec4(n * ShadowOffset, 0.0))).xyz;
#endif
#ifdef WATER
    vUv = vec2(world.x + world.y, world.z);
#elif defined(TEXTURED)
    vUv = uv;
#endif
}
)";

// Coverage scales alpha and fog but not the surface's colour: at 0 the alpha is 0 and light is
// only added, fading to nothing in fog. Shadows give way to full light near the edge of the map,
// from 0.46 off its centre to 0.5, so 0.48 is half way. Interpolation shortens vNormal, hence the
// normalize. Its highlight starts where the dot product passes 8/9, and 0.95 gives 0.55 to the
// fourth power, about 0.09. Wave is -1 at 0.25 and 1 at 0.75. An image's colours must already be
// multiplied by its alpha.
const char* const SurfaceFragment = R"(
#ifdef DEPTH_ONLY
void main() {}
#else
uniform vec3 FogColor;
uniform float Coverage;  // 0 adds light, 1 covers what is behind
in vec4 vColor;
in float vFog;
out vec4 result;

#ifdef LIT
in vec3 vBySun;
#endif
#if defined(LIT) && !defined(FACETED)
in vec3 vNormal;
in float vShine;
#endif
#if defined(TEXTURED) || defined(WATER)
in vec2 vUv;
#endif
#ifdef TEXTURED
uniform sampler2D Image;
#endif

#ifdef SHADOWED
uniform highp sampler2DShadow ShadowMap;
uniform float ShadowTexel;
in vec3 vShadow;

float Sunlight() {
#ifdef SOFT_SHADOWS
    vec3 a = vec3(1.1, 0.45, 0.0) * ShadowTexel, b = vec3(-a.y, a.x, 0.0);
    float lit = 0.25 * (texture(ShadowMap, vShadow + a) + texture(ShadowMap, vShadow - a) +
                        texture(ShadowMap, vShadow + b) + texture(ShadowMap, vShadow - b));
#else
    float lit = texture(ShadowMap, vShadow);
#endif
    vec3 fromCentre = abs(vShadow - 0.5);
    float beyondMap = clamp(max(fromCentre.x, max(fromCentre.y, fromCentre.z)) * 25.0 - 11.5, 0.0, 1.0);
    return max(lit, beyondMap);
}
#else
float Sunlight() { return 1.0; }
#endif

#ifdef WATER
uniform float Flow;

// A cheap sine with a period of 1.
vec2 Wave(vec2 x) {
    vec2 saw = fract(x) * 2.0 - 1.0;
    return 4.0 * saw * (1.0 - abs(saw));
}

vec4 Ripple(vec4 water) {
    vec2 swell = Wave(vUv.yx * vec2(0.13, 0.23) + Flow * vec2(0.09, -0.07));
    vec2 crest = Wave(vUv * vec2(0.6, 0.23) + swell * vec2(0.22, 0.4) + Flow * vec2(0.13, 0.05));
    float calm = clamp(fwidth(vUv.x) * 2.5, 0.0, 1.0);  // far away, crests would only flicker
    float foam = clamp((crest.x * 0.75 + crest.y * 0.25 - 0.88) * 25.0, 0.0, 0.55) * (1.0 - calm);
    return mix(vec4(water.rgb * (1.0 + 0.025 * (swell.x + crest.x * (1.0 - calm))), water.a), vec4(1.0), foam);
}
#endif

void main() {
    vec4 surface = vColor;
#ifdef WATER
    surface = Ripple(surface);
#endif
#if defined(LIT) && defined(FACETED)
    surface.rgb += vBySun * Sunlight();
#elif defined(LIT)
    surface.rgb += (vBySun + SunColor * (Highlight(normalize(vNormal)) * vShine)) * Sunlight();
#endif
    float fog = clamp(vFog, 0.0, 1.0);
#ifdef TEXTURED
    vec4 texel = texture(Image, vUv);
    result = vec4(mix(surface.rgb * texel.rgb, FogColor * Coverage * texel.a, fog), Coverage * texel.a) * surface.a;
#else
    result = vec4(mix(surface.rgb, FogColor * Coverage, fog), Coverage) * surface.a;
#endif
}
#endif
)";

// Positions are viewport pixels, which ViewProjection brings to clip space. The tint comes in with
// plain alpha and is multiplied here: white at 0.5 leaves as 0.5 in all four channels. The three
// locations must match the SetAttribute calls in OverlayPass.
const char* const OverlayVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 ViewProjection;
out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = ViewProjection * vec4(position, 0.0, 1.0);
    vUv = uv;
    vColor = vec4(color.rgb * color.a, color.a);
}
)";

// The tint scales a texel's colour and alpha alike, so an image whose colours are already
// multiplied by alpha stays that way. OverlayPass never sets Image, which therefore reads texture
// unit 0.
const char* const OverlayFragment = R"(
uniform sampler2D Image;
in vec2 vUv;
in vec4 vColor;
out vec4 result;

void main() {
#ifdef TEXTURED
    result = vColor * texture(Image, vUv);
#else
    result = vColor;
#endif
}
)";

}  // namespace rt::gl::shaders
