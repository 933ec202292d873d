#[asn1(tag_mode = "IMPLICIT")]
pub enum GeneralName<'a> { #[asn1(other = "true")] Unknown(Any<'a>), #[asn1(context_specific = "3")] X400(Any<'a>), #[asn1(context_specific = "8")] Id(ObjectIdentifier) }
