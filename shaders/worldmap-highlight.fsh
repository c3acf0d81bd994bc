// Highlighted sprites: the sprite's colours drawn towards the highlight colour by the
// highlight's alpha, keeping the sprite's own shape (alpha); premultiplied throughout.
uniform sampler2D qt_Texture;
uniform lowp float qt_Opacity;
uniform lowp vec4 highlightColor;
uniform highp vec4 positionAndSize;
varying highp vec2 vTexCoord;

void main()
{
    lowp vec4 texel = texture2D(qt_Texture, vTexCoord);
    lowp vec3 rgb = mix(texel.rgb, highlightColor.rgb * texel.a, highlightColor.a);
    gl_FragColor = vec4(rgb, texel.a) * qt_Opacity;
}
