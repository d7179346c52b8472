# The icon for launchers that cut it to a shape of their own (a circle, a rounded square):
# the game's icon drawn at 70 per cent in the middle of a square of deep space, so that
# every shape keeps the whole moth.
#
#     cmake -DICON=voidmoth.svg -DOUT=voidmoth-maskable.svg -P MaskableIcon.cmake
file(READ "${ICON}" icon)
string(REGEX MATCH "<svg[^>]*>" opening "${icon}")
string(FIND "${icon}" "${opening}" at)
string(LENGTH "${opening}" length)
math(EXPR after "${at} + ${length}")
string(SUBSTRING "${icon}" 0 ${after} head)
string(SUBSTRING "${icon}" ${after} -1 body)
string(REPLACE "</svg>" "</g></svg>" body "${body}")
file(WRITE "${OUT}" "${head}\n<rect width=\"256\" height=\"256\" fill=\"#05070f\"/>\n<g transform=\"translate(38.4 38.4) scale(0.7)\">${body}")
