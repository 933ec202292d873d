use quarn_derive::Choice;

// The enum's mode is its module's default and leaves `Name` untagged; `Flag`'s own mode has no tag
// to apply to.
#[derive(Choice)]
#[asn1(tag_mode = "IMPLICIT")]
enum Value {
    #[asn1(context_specific = "0")]
    Number(u32),
    #[asn1(tag_mode = "IMPLICIT")]
    Flag(bool),
    #[asn1(type = "UTF8String")]
    Name(String),
}

fn main() {}
