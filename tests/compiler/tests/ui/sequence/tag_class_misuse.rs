use quarn_derive::Sequence;

#[derive(Sequence)]
struct NotANumber {
    #[asn1(application = "one")]
    value: u8,
}

#[derive(Sequence)]
struct BeyondU32 {
    #[asn1(private = "4294967296")]
    value: u8,
}

#[derive(Sequence)]
struct DuplicateApplication {
    #[asn1(application = "1", application = "1")]
    value: u8,
}

#[derive(Sequence)]
#[asn1(private = "1")]
#[asn1(private = "2")]
struct DuplicateTypeTag {
    value: u8,
}

#[derive(Sequence)]
#[asn1(context_specific = "-1")]
struct NegativeTypeTag {
    value: u8,
}

fn main() {}
