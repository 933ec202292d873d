use quarn_derive::ValueOrd;

// The union's name is underlined.
#[derive(ValueOrd)]
union Bits<'a> {
    byte: u8,
    wide: &'a u16,
}

fn main() {}
