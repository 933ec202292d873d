use quarn_derive::Sequence;

fn no_name() -> &'static str {
    ""
}

#[derive(Sequence)]
struct Named {
    #[asn1(type = "UTF8String", default = "no_name")]
    name: &'static str,
}

// Also reported before the `optional`/`default` clash.
#[derive(Sequence)]
struct Labelled {
    #[asn1(optional = "true", default = "no_name", type = "UTF8String")]
    r#type: &'static str,
}

fn main() {}
