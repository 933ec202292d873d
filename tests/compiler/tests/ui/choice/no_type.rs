use quarn_derive::Choice;

#[derive(Choice)]
enum Value<'a> {
    Flag(bool),
    Raw(&'a [u8]),
}

fn main() {}
