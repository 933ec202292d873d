use quarn_derive::Choice;

#[derive(Choice)]
enum Unit {
    Flag(bool),
    Empty,
}

#[derive(Choice)]
enum Pair {
    Both(bool, u32),
}

#[derive(Choice)]
enum Named {
    Point { x: u32 },
}

#[derive(Choice)]
enum EmptyTuple {
    Nothing(),
}

fn main() {}
