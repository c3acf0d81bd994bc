// The cyclopedia map's renderer item in a real window with Mesa's OpenGL: the synthetic map's picture, the background
// beyond it and the fields of a walk on the explored map. The picture is kept as minimap-renderer-opengl.png in the
// test's build directory.

#include "../../cyclopedia/MinimapRendererGrabSupport.h"

namespace {

TEST(MinimapRendererOpenGL, TheMapPicturesAndTheWalkedFieldsAreDrawn)
{
    quarn::minimaprendertest::expectTheMapPicturesAndTheWalkedFields("minimap-renderer-opengl.png");
}

} // namespace
