use quarn_derive::Enumerated;

#[derive(Enumerated)]
#[repr(u8)]
struct NotAnEnum {
    a: u8,
}

fn main() {}
