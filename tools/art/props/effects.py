"""Effects drawn round a point: beams, sparks."""
from draw.palette import LASER, LASER_CORE
from draw.svg import g, path, rect, circle


def laser_beam(length=440, height=44):
    """A beam flash: a soft glow round a white-hot core, rounded at both ends."""
    h = height
    return g(rect(0, 0, length, h, rx=h / 2, fill=LASER, opacity=0.35),
             rect(6, h * 0.22, length - 12, h * 0.56, rx=h * 0.28, fill=LASER, opacity=0.8),
             rect(14, h * 0.4, length - 28, h * 0.2, rx=h * 0.1, fill=LASER_CORE))


def sparks():
    """A burst of sawing sparks round (0, 0)."""
    rays = []
    for angle, length in ((-150, 40), (-110, 52), (-70, 44), (-30, 36), (20, 30), (160, 30)):
        rays.append(g(path(f"M10 0 L{length} 0", fill="none", stroke="#ffb13b", stroke_width=7,
                           stroke_linecap="round"),
                      path(f"M12 0 L{length - 6} 0", fill="none", stroke="#fff3b0",
                           stroke_width=3, stroke_linecap="round"),
                      transform=f"rotate({angle})"))
    return g(*rays, circle(0, 0, 9, fill="#fff3b0", stroke="#ffb13b", stroke_width=4))
