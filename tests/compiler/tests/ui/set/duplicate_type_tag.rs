use quarn_derive::{Sequence, Set};

#[derive(Sequence)]
struct Point {
    x: u8,
}

#[derive(Sequence)]
struct Size {
    width: u8,
}

// Both are SEQUENCEs, which only the compiler knows: the order's constant compares the tags of
// the fields' own types when it is evaluated.
#[derive(Set)]
struct Frame {
    origin: Point,
    size: Size,
}

fn main() {
    let _ = <Frame as quarn::Set>::CANONICAL_ORDER;
}
