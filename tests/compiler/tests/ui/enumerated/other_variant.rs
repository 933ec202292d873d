use quarn_derive::Enumerated;

// The variant that holds every unlisted number holds it as the `#[repr]` type.
#[derive(Enumerated, Clone, Copy)]
#[repr(u8)]
enum ResultCode {
    Success = 0,
    #[asn1(other = "true")]
    Other(u32),
}

fn main() {}
