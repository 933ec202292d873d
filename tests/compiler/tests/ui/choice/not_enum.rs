use quarn_derive::Choice;

#[derive(Choice)]
struct Flag {
    value: bool,
}

#[derive(Choice)]
union Raw {
    byte: u8,
}

fn main() {}
